"""Fills the channel map's lists from the clips on disk. `make` and `voices` both end with this.

A clip's channel is that of the folder that follows the map's parent folder in its path, or else the default channel.
"""

import json
import subprocess

from mastering import CONTENT

CHANNEL_MAP = CONTENT / "Assets/Audio/ChannelMap.json"
CHANNELS = ("Music", "SFX", "Dialogue", "Master")


def update():
    asset = json.loads(CHANNEL_MAP.read_text())
    parent = asset["_audioParentFolderName"].lower()
    folders = {folder["_folderName"].lower(): folder["_audioChannel"] for folder in asset["_audioFolders"]}
    lists = {channel: [] for channel in CHANNELS}
    for clip in CONTENT.rglob("*.ogg"):
        segments = [segment.lower() for segment in clip.relative_to(CONTENT).parts]
        folder = segments[segments.index(parent) + 1] if parent in segments else None
        lists[folders.get(folder, asset.get("DefaultChannel", "Master"))].append(clip.stem)

    settings = {key: value for key, value in asset.items() if key not in CHANNELS}
    updated = settings | {channel: sorted(names) for channel, names in lists.items() if names}
    if updated != asset:
        CHANNEL_MAP.write_text(json.dumps(updated, indent=2) + "\n")
        subprocess.run([CONTENT.parent / "tools/format-content", CHANNEL_MAP], check=True)
